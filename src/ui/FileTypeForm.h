#pragma once
// FormFileTypes: the file type editor. The model holds the fields and the rules; the form
// shows them and hands every change to it.
#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QRadioButton;
class TarvexWindow;

namespace tarvex {
class App;
class FileTypeEditor;
} // namespace tarvex

class FileTypeForm : public QDialog {
    Q_OBJECT
public:
    FileTypeForm(tarvex::FileTypeEditor& model, QWidget* parent);

private:
    void buildFields();
    void buildButtons();
    // Shows the model's fields; the widgets' signals are held back meanwhile.
    void refreshFields();
    void refreshList();
    void refreshAction();
    void refreshSample();
    void pickColor(bool foreground);

    tarvex::FileTypeEditor& model_;
    bool loading_ = false;
    QListWidget* types_ = nullptr;
    QLineEdit* text_ = nullptr;
    QRadioButton* gestures_[5] = {};
    QComboBox* action_ = nullptr;
    QCheckBox* shells_[5] = {};
    QListWidget* defined_ = nullptr;
    QCheckBox* standardBack_ = nullptr;
    QLabel* sample_ = nullptr;
};

// Opens the editor on the application's file type table.
void showFileTypeEditor(tarvex::App& app, TarvexWindow* main);
