#pragma once

#include <QString>

class QWidget;

namespace quillrun {

class LinkOpener;

// Asks the opener to open the link, with the wait pointer showing until it answers, and returns
// at once: the window goes on meanwhile, and each call is a request of its own. A refused
// request is reported when the opener answers, in a modal box over parent. No error leaves it,
// and the last request to end leaves the default pointer.
void ExecuteLink(const QString& link, LinkOpener& opener, QWidget* parent);

// Requests made and not yet answered.
int pendingLinkRequests();

} // namespace quillrun
