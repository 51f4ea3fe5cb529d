#pragma once

#include <QString>

class QWidget;

namespace quillrun {

class LinkOpener;

// Opens the link through the opener with the wait pointer showing, and reports a refused request
// in a modal box over parent. No error leaves it, and it always ends with the default pointer.
void ExecuteLink(const QString& link, LinkOpener& opener, QWidget* parent);

} // namespace quillrun
