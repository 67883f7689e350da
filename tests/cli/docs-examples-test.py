#!/usr/bin/env python3
"""Runs the code blocks of README.md and docs/cli.md as a newcomer would paste them, so that the
documentation cannot drift from the program.

Usage: docs-examples-test.py LETTERFALL_CLI SOURCE_DIR

Each fenced block must say what it is: `sh` blocks of a file run in order as one shell script
(bash -e, in an empty folder, with letterfall-cli on the PATH and a settings folder of its own),
`json` blocks are documents that `create --from-json` must take, and blocks marked `no-run`
(or tagged `text`) are shown only. An untagged block fails the test, so that none is skipped
without saying so. Only the SMTP server's host name and port are replaced: mail.example.org and
port 587 become a test server on 127.0.0.1 (fake-smtp.py) that takes every message. Its
certificate is trusted beforehand as a user's system would trust their provider's."""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

cli = os.path.realpath(sys.argv[1])
source = sys.argv[2]
here = os.path.dirname(os.path.realpath(__file__))
FILES = ["README.md", "docs/cli.md"]
failures = []


def blocks(path):
    """(line number, info string, text) of every fenced block."""
    found = []
    with open(path, encoding="utf-8") as f:
        lines = f.read().split("\n")
    i = 0
    while i < len(lines):
        m = re.match(r"^```(.*)$", lines[i])
        if not m:
            i += 1
            continue
        start = i + 1
        j = start
        while j < len(lines) and lines[j] != "```":
            j += 1
        found.append((start, m.group(1).strip(), "\n".join(lines[start:j]) + "\n"))
        i = j + 1
    return found


def start_server(work):
    key, cert = os.path.join(work, "key.pem"), os.path.join(work, "cert.pem")
    subprocess.run(["openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-subj", "/CN=localhost", "-days",
                    "2", "-keyout", key, "-out", cert], check=True, capture_output=True)
    fingerprint = subprocess.run(["openssl", "x509", "-in", cert, "-noout", "-fingerprint", "-sha256"], check=True,
                                 capture_output=True, text=True).stdout.split("=", 1)[1]
    port_file, log = os.path.join(work, "port"), os.path.join(work, "recipients")
    server = subprocess.Popen([sys.executable, os.path.join(here, "fake-smtp.py"), cert, key, port_file, log])
    for _ in range(300):
        if os.path.exists(port_file) and os.path.getsize(port_file) > 0:
            break
        time.sleep(0.1)
    with open(port_file) as f:
        port = f.read().strip()
    return server, port, fingerprint.strip().replace(":", "").lower(), log


def run_file(name, work, port, fingerprint, log):
    folder = tempfile.mkdtemp(dir=work)
    env = dict(os.environ)
    env.update({"HOME": folder, "XDG_CONFIG_HOME": os.path.join(folder, ".config"),
                "PATH": os.path.dirname(cli) + os.pathsep + env.get("PATH", "")})
    env.pop("XDG_RUNTIME_DIR", None)
    # What the user's system would do: trust the server's certificate.
    subprocess.run([cli, "settings", "smtp", "--host", "127.0.0.1", "--port", port, "--auth", "NONE",
                    "--trust-fingerprint", fingerprint], env=env, cwd=folder, check=True, capture_output=True)
    script = "set -e -o pipefail\n"
    for line, info, text in blocks(os.path.join(source, name)):
        words = info.split()
        where = "%s:%d" % (name, line)
        if not words:
            failures.append("%s: a code block without a language; tag it sh, json or text (no-run to show only)"
                            % where)
        elif "no-run" in words or words[0] == "text":
            continue
        elif words[0] == "sh":
            script += "# %s\n%s" % (where, text)
        elif words[0] == "json":
            done = subprocess.run([cli, "create", os.path.join(folder, "json-block.lfd"), "--from-json", "-"],
                                  input=text.encode(), env=env, cwd=folder, capture_output=True)
            if done.returncode != 0:
                failures.append("%s: create refuses the JSON block: %s" % (where, done.stderr.decode()))
        else:
            failures.append("%s: unknown block tag %r; use sh, json, text or no-run" % (where, info))
    script = script.replace("mail.example.org", "127.0.0.1").replace("--port 587", "--port " + port)
    if os.path.exists(log):
        os.remove(log)
    done = subprocess.run(["bash", "-c", script], env=env, cwd=folder, capture_output=True, text=True)
    if done.returncode != 0:
        failures.append("%s: the sh blocks stopped with status %d\n--- standard output\n%s--- standard error\n%s"
                        % (name, done.returncode, done.stdout, done.stderr))
        return
    if "letterfall-cli send" in script:
        sent = open(log).read().split() if os.path.exists(log) else []
        if not sent:
            failures.append("%s: send reported success but the server got no message\n%s" % (name, done.stdout))
        elif "sent %d" % len(sent) not in done.stdout:
            failures.append("%s: %d recipients reached the server, which the last info does not show\n%s"
                            % (name, len(sent), done.stdout))


def main():
    work = tempfile.mkdtemp()
    server = None
    try:
        server, port, fingerprint, log = start_server(work)
        for name in FILES:
            run_file(name, work, port, fingerprint, log)
    finally:
        if server:
            server.kill()
            server.wait()
        shutil.rmtree(work, ignore_errors=True)
    for failure in failures:
        print(failure, file=sys.stderr)
    return 1 if failures else 0


sys.exit(main())
