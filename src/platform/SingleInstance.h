#pragma once
// One instance of a window at a time: created on first use, deleted on close, made anew after.
#include <QPointer>
#include <QString>
#include <QWidget>

template <class W>
class SingleInstance {
public:
    static W* instance()
    {
        if (!alive())
            keep(new W);
        return s_inst;
    }
    // A window built on what it opens with (a list file: W(path); an order: W(order)); one
    // already there is returned as it is and takes nothing.
    template <class A>
    static W* instanceWith(const A& with)
    {
        if (!alive())
            keep(new W(with));
        return s_inst;
    }
    static bool exists() { return alive() != nullptr; }
    static W* existing() { return alive(); }

protected:
    // The window stays until its deletion, but the next instance() makes a new one.
    static void forgetInstance() { s_inst = nullptr; }

private:
    static void keep(W* w)
    {
        s_inst = w;
        w->setAttribute(Qt::WA_DeleteOnClose);
    }
    // A window whose close was accepted waits for its deletion hidden, with the attribute
    // cleared (QWidget::close): it is gone, and opening it again makes a new one, not the old
    // one with what the close discarded.
    static W* alive()
    {
        if (s_inst && s_inst->isHidden() && !s_inst->testAttribute(Qt::WA_DeleteOnClose))
            s_inst = nullptr;
        return s_inst.data();
    }

    static inline QPointer<W> s_inst;
};
