#!/usr/bin/env python3
"""An SMTP server on 127.0.0.1 for the documentation's examples: it offers STARTTLS, takes any
login (PLAIN or LOGIN) once encrypted, accepts every recipient and writes each one to LOG.

Usage: fake-smtp.py CERT KEY PORTFILE LOG. The port it listens on goes to PORTFILE once it
accepts connections; it serves one connection after another until killed."""
import socket
import ssl
import sys

cert, key, port_file, log_file = sys.argv[1:5]
context = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
context.load_cert_chain(cert, key)


def serve(conn):
    stream = conn.makefile("rwb")
    encrypted = False

    def say(line):
        stream.write(line.encode("ascii") + b"\r\n")
        stream.flush()

    def read():
        return stream.readline().decode("latin-1").rstrip("\r\n")

    say("220 fake.example ESMTP")
    while True:
        line = read()
        if not line:
            return
        verb = line.split(" ")[0].upper()
        if verb in ("EHLO", "HELO"):
            say("250-fake.example")
            say("250-8BITMIME")
            say("250 AUTH PLAIN LOGIN" if encrypted else "250 STARTTLS")
        elif verb == "STARTTLS" and not encrypted:
            say("220 ready")
            conn = context.wrap_socket(conn, server_side=True)
            stream = conn.makefile("rwb")
            encrypted = True
        elif verb == "AUTH" and encrypted:
            words = line.split(" ")
            if words[1].upper() == "LOGIN":
                say("334 VXNlcm5hbWU6")
                read()
                say("334 UGFzc3dvcmQ6")
                read()
            elif len(words) < 3:
                say("334 ")
                read()
            say("235 accepted")
        elif verb == "RCPT":
            with open(log_file, "a") as log:
                log.write(line.split(":", 1)[1].strip().strip("<>") + "\n")
            say("250 ok")
        elif verb == "DATA":
            say("354 go on")
            while read() != ".":
                pass
            say("250 queued")
        elif verb == "QUIT":
            say("221 bye")
            return
        elif verb in ("MAIL", "RSET", "NOOP"):
            say("250 ok")
        else:
            say("502 not here")


server = socket.socket()
server.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
server.bind(("127.0.0.1", 0))
server.listen(8)
with open(port_file, "w") as out:
    out.write(str(server.getsockname()[1]))
while True:
    connection, _ = server.accept()
    try:
        serve(connection)
    except (OSError, ssl.SSLError, IndexError):
        pass
    finally:
        connection.close()
