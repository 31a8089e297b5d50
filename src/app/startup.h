// The two questions that start-up settles before there is a window.
#pragma once

// True when a copy of the program has been started as root and this one is to end. Without an su
// tool it warns, and the program goes on as the current user.
bool relaunchasroot();

// True when a hard-disk installation exists; its removal has been offered then, and the program ends.
bool offeruninstall();
