#pragma once
// Starts a tool by its bare program name, detached: nothing is passed, nothing
// awaited. Replaceable, so tests can record starts instead.

#include <QString>

namespace tsgxlaunch {

class ProgramStarter {
public:
    virtual ~ProgramStarter() = default;
    // True when a program was started; the launcher itself ignores the answer.
    virtual bool start(const QString &program) = 0;
};

// Looks the name up in `ownFolder` (the launcher's own folder unless given),
// then in the absolute folders of PATH, and starts the file found directly,
// with no shell in between.
class DetachedProgramStarter : public ProgramStarter {
public:
    explicit DetachedProgramStarter(QString ownFolder = QString());
    bool start(const QString &program) override;

    // The absolute path start would run; empty when there is none.
    QString resolve(const QString &program) const;

private:
    QString ownFolder_;
};

}  // namespace tsgxlaunch
