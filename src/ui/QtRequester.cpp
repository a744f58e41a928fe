#include "QtUi.h"

#include "MultiRequesterForm.h"
#include "TarvexWindow.h"

using namespace tarvex;

void QtUi::ShowRequester(MultiRequester& requester) {
    MultiRequesterForm form(requester, window_);
    form.adjustSize();
    if (window_) {
        QPoint centre = window_->frameGeometry().center();
        form.move(centre.x() - form.width() / 2, centre.y() - form.height() / 2);
    }
    form.exec();
}
