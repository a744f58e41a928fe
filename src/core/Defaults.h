#pragma once
// The state of a program that has read no configuration: texts, command names, buttons,
// file types and colours. Start-up and the tests begin from here.
namespace tarvex {

class App;

void SetDefaults(App& app);

} // namespace tarvex
