#!/usr/bin/env python3
"""A small OAuth 2.0 authorization server for the integration tests, on 127.0.0.1 only.

It serves what an installed mail program meets at a real provider, and what Dovecot's oauth2
password database asks:

  GET  /authorize    authorization request (RFC 6749 4.1, PKCE S256 required, RFC 7636); the
                     test user is signed in and consents at once: 302 to the redirect_uri with
                     code and state. Only loopback redirect addresses are accepted (RFC 8252).
  POST /token        authorization_code (checks client, redirect_uri and the PKCE verifier),
                     refresh_token (each refresh token is used once: a new one comes with the
                     access token), and the device code grant (RFC 8628).
  POST /device       device authorization request: device_code, user_code, verification_uri.
  GET  /verify       the user's side of the device grant: ?user_code=... approves it.
  POST /introspect   token introspection (RFC 7662) for Dovecot: active and username.
  POST /revoke       revokes a refresh token (RFC 7009) and every token it led to.
  GET  /stats        how many tokens were issued by each grant, as JSON.

Access tokens live --lifetime seconds. Usage: oauth_server.py --port-file FILE --user NAME
[--lifetime SECONDS] [--client-id ID]. The chosen port is written to FILE once it listens.
"""
import argparse
import base64
import hashlib
import json
import secrets
import threading
import time
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer
from urllib.parse import parse_qs, urlencode, urlsplit

lock = threading.Lock()
codes = {}          # code -> dict(client_id, redirect_uri, challenge, scope)
access_tokens = {}  # token -> dict(expires, family)
refresh_tokens = {} # token -> dict(family, scope)
revoked_families = set()
devices = {}        # device_code -> dict(user_code, approved, scope)
stats = {"authorization_code": 0, "refresh_token": 0, "device_code": 0, "refused_refresh": 0}
options = None


def new_token(prefix):
    return prefix + secrets.token_urlsafe(24)


def issue(family, scope):
    access = new_token("at-")
    refresh = new_token("rt-")
    access_tokens[access] = {"expires": time.time() + options.lifetime, "family": family}
    refresh_tokens[refresh] = {"family": family, "scope": scope}
    return {"access_token": access, "token_type": "Bearer", "expires_in": options.lifetime,
            "refresh_token": refresh, "scope": scope}


def is_loopback_redirect(uri):
    parts = urlsplit(uri)
    return parts.scheme == "http" and parts.hostname in ("127.0.0.1", "localhost", "::1")


class Handler(BaseHTTPRequestHandler):
    # Persistent connections: Dovecot's HTTP client keeps its connection to the introspection
    # endpoint and stalls on one that an HTTP/1.0 server closes after each answer.
    protocol_version = "HTTP/1.1"
    def log_message(self, format, *args):
        # Query strings carry codes and tokens: only the path goes to the log.
        print("%.3f %s %s" % (time.time(), self.command, urlsplit(self.path).path), flush=True)

    def reply(self, status, body=None, headers=None):
        data = json.dumps(body).encode() if body is not None else b""
        self.send_response(status)
        for name, value in (headers or {}).items():
            self.send_header(name, value)
        if body is not None:
            self.send_header("Content-Type", "application/json")
        self.send_header("Cache-Control", "no-store")
        self.send_header("Content-Length", str(len(data)))
        self.end_headers()
        self.wfile.write(data)

    def error(self, status, code, description):
        self.reply(status, {"error": code, "error_description": description})

    def form(self):
        length = int(self.headers.get("Content-Length") or 0)
        fields = parse_qs(self.rfile.read(length).decode(), keep_blank_values=True)
        return {name: values[0] for name, values in fields.items()}

    def do_GET(self):
        parts = urlsplit(self.path)
        query = {name: values[0] for name, values in parse_qs(parts.query).items()}
        if parts.path == "/authorize":
            return self.authorize(query)
        if parts.path == "/verify":
            with lock:
                for device in devices.values():
                    if device["user_code"] == query.get("user_code"):
                        device["approved"] = True
                        return self.reply(200, {"approved": True})
            return self.error(404, "invalid_request", "unknown user code")
        if parts.path == "/stats":
            with lock:
                return self.reply(200, stats)
        self.error(404, "invalid_request", "unknown endpoint")

    def authorize(self, query):
        redirect = query.get("redirect_uri", "")
        if query.get("client_id") != options.client_id:
            return self.error(400, "unauthorized_client", "unknown client")
        if not is_loopback_redirect(redirect):
            return self.error(400, "invalid_request", "only loopback redirects are allowed")
        if query.get("response_type") != "code":
            return self.error(400, "unsupported_response_type", "code only")
        if query.get("code_challenge_method") != "S256" or not query.get("code_challenge"):
            return self.error(400, "invalid_request", "PKCE with S256 is required")
        code = new_token("code-")
        with lock:
            codes[code] = {"redirect_uri": redirect, "challenge": query["code_challenge"],
                           "scope": query.get("scope", "")}
        target = redirect + ("&" if "?" in redirect else "?") + urlencode(
            {"code": code, "state": query.get("state", "")})
        self.reply(302, None, {"Location": target})

    def do_POST(self):
        path = urlsplit(self.path).path
        form = self.form()
        if path == "/token":
            return self.token(form)
        if path == "/device":
            if form.get("client_id") != options.client_id:
                return self.error(400, "unauthorized_client", "unknown client")
            device_code = new_token("dc-")
            user_code = secrets.token_hex(4).upper()
            with lock:
                devices[device_code] = {"user_code": user_code, "approved": False, "scope": form.get("scope", "")}
            base = "http://127.0.0.1:%d" % self.server.server_port
            return self.reply(200, {"device_code": device_code, "user_code": user_code,
                                    "verification_uri": base + "/verify", "expires_in": 600, "interval": 1})
        if path == "/introspect":
            with lock:
                token = access_tokens.get(form.get("token", ""))
                active = (token is not None and token["expires"] > time.time()
                          and token["family"] not in revoked_families)
                if not active:
                    print("%.3f inactive: %s" % (time.time(), "unknown" if token is None else
                          "expired %.3f" % token["expires"]), flush=True)
                    return self.reply(200, {"active": False})
                return self.reply(200, {"active": True, "username": options.user})
        if path == "/revoke":
            with lock:
                token = refresh_tokens.get(form.get("token", ""))
                if token is not None:
                    revoked_families.add(token["family"])
            return self.reply(200, {})
        self.error(404, "invalid_request", "unknown endpoint")

    def token(self, form):
        grant = form.get("grant_type")
        if form.get("client_id") != options.client_id:
            return self.error(401, "invalid_client", "unknown client")
        with lock:
            if grant == "authorization_code":
                code = codes.pop(form.get("code", ""), None)
                if code is None:
                    return self.error(400, "invalid_grant", "unknown or used code")
                if code["redirect_uri"] != form.get("redirect_uri"):
                    return self.error(400, "invalid_grant", "redirect_uri differs from the authorization request")
                verifier = form.get("code_verifier", "")
                challenge = base64.urlsafe_b64encode(hashlib.sha256(verifier.encode()).digest()).rstrip(b"=").decode()
                if challenge != code["challenge"]:
                    return self.error(400, "invalid_grant", "PKCE verification failed")
                stats["authorization_code"] += 1
                return self.reply(200, issue(new_token("family-"), code["scope"]))
            if grant == "refresh_token":
                token = refresh_tokens.pop(form.get("refresh_token", ""), None)
                if token is None or token["family"] in revoked_families:
                    stats["refused_refresh"] += 1
                    return self.error(400, "invalid_grant", "the refresh token was revoked or has expired")
                stats["refresh_token"] += 1
                return self.reply(200, issue(token["family"], token["scope"]))
            if grant == "urn:ietf:params:oauth:grant-type:device_code":
                device = devices.get(form.get("device_code", ""))
                if device is None:
                    return self.error(400, "expired_token", "unknown device code")
                if not device["approved"]:
                    return self.error(400, "authorization_pending", "waiting for the user")
                del devices[form["device_code"]]
                stats["device_code"] += 1
                return self.reply(200, issue(new_token("family-"), device["scope"]))
        self.error(400, "unsupported_grant_type", "unknown grant type")


def main():
    global options
    parser = argparse.ArgumentParser()
    parser.add_argument("--port-file", required=True)
    parser.add_argument("--user", required=True)
    parser.add_argument("--lifetime", type=int, default=3600)
    parser.add_argument("--client-id", default="letterfall-test")
    options = parser.parse_args()
    server = ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    with open(options.port_file + ".tmp", "w") as f:
        f.write(str(server.server_port))
    import os
    os.replace(options.port_file + ".tmp", options.port_file)
    server.serve_forever()


if __name__ == "__main__":
    main()
