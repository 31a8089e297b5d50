"""An HTTP server on 127.0.0.1:8080 that misbehaves as the request's path says, and an FTP server on
127.0.0.1:2121 that serves /scratch/www but loses its answer to a download from a folder named "hangup"
(it hangs up), "silent" (it says nothing) or "cut" (it hangs up, and gave a size too large)."""
import logging
import os
import socketserver
import threading
import time
from urllib.parse import unquote

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler
from pyftpdlib.servers import FTPServer

BIG = b"x" * 600000


class Handler(socketserver.StreamRequestHandler):
    def answer(self, status, body=b"", fields="", length=None):
        head = f"HTTP/1.1 {status} X\r\nContent-Length: {length or len(body)}\r\nConnection: close\r\n{fields}\r\n"
        self.wfile.write(head.encode() + body)

    def handle(self):
        request = b""
        while (line := self.rfile.readline()).strip():
            request += line
        if not request:
            return
        fault, _, rest = request.split()[1].decode()[1:].partition("/")
        if fault == "echo":
            self.answer(200, request)
        elif fault == "big404":
            self.answer(404, b'<a href="lure.iso">' + BIG)
        elif fault == "cut":
            self.answer(200, b'<a href="lure.iso">' + BIG, length=2 * len(BIG))
        elif fault == "to":
            self.answer(302, b"moved", f"Location: {unquote(rest)}\r\n")
        elif fault == "hops":
            if rest == "0":
                self.answer(200, BIG)
            else:
                self.answer(301, b"", f"location: {int(rest) - 1}\r\n")
        elif fault == "loop":
            self.answer(302, b"", "Location: /loop\r\n")
        elif fault == "silent":
            time.sleep(600)
        elif fault == "drip":
            self.answer(200, BIG, length=len(BIG) + int(rest))
            for _ in range(int(rest)):
                time.sleep(5)
                self.wfile.write(b"x")
        elif fault == "endless":
            self.answer(200, b'<a href="first.iso">', length=1 << 50)
            while True:
                self.wfile.write(BIG)


class Server(socketserver.ThreadingTCPServer):
    def handle_error(self, request, client_address):
        """Clients are meant to hang up on us."""


class LosingHandler(FTPHandler):
    fault = None

    def ftp_RETR(self, file):
        self.fault = os.path.basename(os.path.dirname(file))
        return super().ftp_RETR(file)

    def ftp_SIZE(self, path):
        if os.path.basename(os.path.dirname(path)) != "cut":
            return super().ftp_SIZE(path)
        return self.respond(f"213 {os.path.getsize(path) + 1000}")

    def respond(self, resp, logfun=None):
        if resp.startswith("226") and self.fault in ("hangup", "silent", "cut"):
            if self.fault != "silent":
                self.close()
            return
        super().respond(resp)


logging.getLogger("pyftpdlib").addHandler(logging.NullHandler())  # its log of every session
LosingHandler.authorizer = DummyAuthorizer()
LosingHandler.authorizer.add_anonymous("/scratch/www")
threading.Thread(target=FTPServer(("127.0.0.1", 2121), LosingHandler).serve_forever, daemon=True).start()
Server(("127.0.0.1", 8080), Handler).serve_forever()
