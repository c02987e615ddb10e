#pragma once
// Ends a start-up benchmark run: at the first paint of a top-level window, once that paint is
// done, prints "shown <monotonic ns> <width>x<height> <menu titles separated by |>" and exits
// at once (no shut-down work is measured or done).
void installStartupProbe();
