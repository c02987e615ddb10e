#pragma once
// Notifications of the course data core; windows above subscribe, the core includes none.
#include <QObject>

class CoreEvents : public QObject {
    Q_OBJECT
public:
    static CoreEvents& instance();

signals:
    // A course list was read into the current course (from a file or the clipboard).
    void courseLoaded();

private:
    CoreEvents() = default;
};
