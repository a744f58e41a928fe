/*
 * Shows the requester modally, sized to its fields, and centres it on the main window when there
 * is one.
 */
#include "QtUi.h"

#include "MultiRequesterForm.h"
#include "TarvexWindow.h"

using namespace tarvex;

void QtUi::ShowRequester(MultiRequester& requester) {
    MultiRequesterForm form(requester, window_);
    form.adjustSize();
    if (window_)
        window_->centreDialog(&form);
    form.exec();
}
