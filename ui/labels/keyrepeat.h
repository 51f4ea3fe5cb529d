#pragma once

#include <QObject>

namespace quillrun {

// Marks as repeats the repeats of a held key that Qt's X platform delivers as new presses.
//
// The X server repeats a held key as a release and a press with the same time. Qt's X plugin
// tells them from a real release and press only when the press is already in its queue as it
// handles the release; on a busy machine it is not yet, and the repeat comes as a release and a
// press of their own, which fire a shortcut that does not repeat (a print, a dialog) and run a
// command on Return all the same. Here a press of the key just released, at the release's very
// time, is a repeat whatever Qt made of it: no shortcut fires for it, and the press reaches the
// widgets as a repeat. Elsewhere (Wayland, where Qt makes the repeats itself) nothing matches.
class KeyRepeatFilter final : public QObject {
public:
    using QObject::QObject;

    // One filter on the application, for all its windows and dialogs. The program installs it
    // in installProgramFilters() (app/program.cpp), which says where it runs among the others.
    static void install();

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override;

private:
    bool released_ = false;
    quint32 releasedScanCode_ = 0;
    quint64 releasedAt_ = 0;
};

} // namespace quillrun
