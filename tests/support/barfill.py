"""Prints how many pixels of the X window with the given number have the blue of a filled bar."""
import sys

from Xlib import X, display

server = display.Display()
window = server.create_resource_object("window", int(sys.argv[1]))
size = window.get_geometry()
pixels = window.get_image(0, 0, size.width, size.height, X.ZPixmap, 0xFFFFFFFF).data
# Four bytes a pixel, blue first. The page's text is grey or black, its background light grey.
print(sum(1 for blue, red in zip(pixels[0::4], pixels[2::4]) if blue - red > 60))
