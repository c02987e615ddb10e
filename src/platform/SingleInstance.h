#pragma once
// One instance of a window at a time: created on first use, deleted on close, made anew after.
#include <QPointer>
#include <QWidget>

template <class W>
class SingleInstance {
public:
    static W* instance()
    {
        if (!s_inst) {
            s_inst = new W;
            s_inst->setAttribute(Qt::WA_DeleteOnClose);
        }
        return s_inst;
    }
    static bool exists() { return !s_inst.isNull(); }
    static W* existing() { return s_inst.data(); }

protected:
    // The window stays until its deletion, but the next instance() makes a new one.
    static void forgetInstance() { s_inst = nullptr; }

private:
    static inline QPointer<W> s_inst;
};
