#!/usr/bin/env python3
"""A time-stamp server (RFC 3161) on this machine alone, for the test of
signing: each request, posted over HTTP, is answered by `openssl ts -reply`
with the time-stamp authority of the openssl configuration given.

    zeitstempelserver.py PORT-FILE OPENSSL-CONFIGURATION

Listens on 127.0.0.1 at a free port, which it writes into PORT-FILE once it
accepts requests."""

import http.server
import os
import subprocess
import sys


class Zeitstempel(http.server.BaseHTTPRequestHandler):
    def do_POST(self):
        anfrage = self.rfile.read(int(self.headers["Content-Length"]))
        antwort = subprocess.run(
            ["openssl", "ts", "-reply", "-config", sys.argv[2],
             "-queryfile", "/dev/stdin", "-out", "/dev/stdout"],
            input=anfrage, capture_output=True, check=True).stdout
        self.send_response(200)
        self.send_header("Content-Type", "application/timestamp-reply")
        self.send_header("Content-Length", str(len(antwort)))
        self.end_headers()
        self.wfile.write(antwort)

    def log_message(self, *argumente):
        pass


server = http.server.HTTPServer(("127.0.0.1", 0), Zeitstempel)
with open(sys.argv[1] + ".neu", "w") as datei:
    datei.write(str(server.server_address[1]))
# Renamed when written whole, so that the port is never read half.
os.replace(sys.argv[1] + ".neu", sys.argv[1])
server.serve_forever()
