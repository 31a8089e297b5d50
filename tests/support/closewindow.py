"""Sends WM_DELETE_WINDOW to the X window with the given number."""
import sys

from Xlib import X, display
from Xlib.protocol.event import ClientMessage

server = display.Display()
window = server.create_resource_object("window", int(sys.argv[1]))
delete = server.intern_atom("WM_DELETE_WINDOW")
window.send_event(ClientMessage(window=window, client_type=server.intern_atom("WM_PROTOCOLS"),
                                data=(32, [delete, X.CurrentTime, 0, 0, 0])))
server.sync()
