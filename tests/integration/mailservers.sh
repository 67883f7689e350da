#!/usr/bin/env bash
# Starts (or stops) private Postfix and Dovecot instances for the integration tests, bound to
# 127.0.0.1 on free high ports, each with its own configuration:
#
#   mailservers.sh start STATE_DIR    writes STATE_DIR/servers.env (ports, users, paths)
#   mailservers.sh stop  STATE_DIR    stops only the daemons this script started for it
#
# The daemons' files (configuration, queue, maildir, certificates, logs) live in a folder of
# their own under /tmp, named in STATE_DIR/runtime: their unprivileged users must be able to
# reach it, which a build folder under a private home directory would not allow. Stopping
# copies the logs into STATE_DIR and removes that folder.
#
# Postfix: plain SMTP, submission with STARTTLS, SMTPS (implicit TLS); SASL through Dovecot
# (PLAIN, LOGIN, CRAM-MD5); every accepted message goes to one maildir. Dovecot serves that
# maildir over POP3 (plain and TLS). A throw-away CA and server certificate are made at start.
# A small OAuth 2.0 authorization server (oauth_server.py) issues short-lived tokens, and Dovecot
# checks every XOAUTH2 and OAUTHBEARER token against its introspection endpoint.
# Nothing outside STATE_DIR is changed. Needs root (Postfix's master runs as root).
set -euo pipefail

action=${1:-}
folder=${2:-}
if [ -z "$action" ] || [ -z "$folder" ]; then
    echo "usage: $0 start|stop STATE_DIR" >&2
    exit 2
fi

mailbox_uid=$(id -u nobody)
mailbox_gid=$(id -g nobody)
test_user=letterfall
test_password='Secret-123'
test_domain=example.test
# A second mailbox that the subscription tests fill themselves (files written into its maildir).
requests_user=requests
refused_domain=refused.test
requests_password='Requests-456'

stop_servers() {
    [ -f "$folder/runtime" ] || return 0
    local state
    state=$(cat "$folder/runtime")
    case "$state" in
        /tmp/letterfall-mail.*) ;;
        *) echo "mailservers: ignoring unexpected runtime folder '$state'" >&2; rm -f "$folder/runtime"; return 0 ;;
    esac
    if [ -f "$state/postfix/main.cf" ] && [ -f "$state/postfix-data/master.lock" ]; then
        postfix -c "$state/postfix" stop >/dev/null 2>&1 || true
    fi
    if [ -f "$state/dovecot/run/master.pid" ]; then
        local pid
        pid=$(cat "$state/dovecot/run/master.pid")
        # Only our own instance: the pid must belong to a dovecot started with our config.
        if tr '\0' ' ' < "/proc/$pid/cmdline" 2>/dev/null | grep -q -- "$state/dovecot/dovecot.conf"; then
            kill "$pid" 2>/dev/null || true
            for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
        fi
        rm -f "$state/dovecot/run/master.pid"
    fi
    if [ -f "$state/oauth/server.pid" ]; then
        local pid
        pid=$(cat "$state/oauth/server.pid")
        # Only our own authorization server: its command line names its port file in $state.
        if tr '\0' ' ' < "/proc/$pid/cmdline" 2>/dev/null | grep -q -- "$state/oauth/port"; then
            kill "$pid" 2>/dev/null || true
            for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
        fi
        rm -f "$state/oauth/server.pid"
    fi
    cp "$state/oauth/oauth.log" "$folder/" 2>/dev/null || true
    cp "$state/postfix.log" "$state/dovecot/dovecot.log" "$folder/" 2>/dev/null || true
    rm -rf "$state"
    rm -f "$folder/runtime"
}

port_in_use() {
    # Something accepts connections there (bash's own /dev/tcp: no extra tools needed).
    (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null
}

# Picks a run of consecutive free ports so that concurrent test runs (several build folders on
# one machine) do not collide.
pick_ports() {
    local count=$1 base attempt i ok
    for attempt in $(seq 200); do
        base=$(( 20000 + (RANDOM * 7 + $$ + attempt * 13) % 40000 ))
        ok=1
        for i in $(seq 0 $((count - 1))); do
            if port_in_use $((base + i)); then ok=0; break; fi
        done
        if [ $ok = 1 ]; then echo "$base"; return 0; fi
    done
    echo "mailservers: no free ports found" >&2
    return 1
}

wait_for_port() {
    local port=$1
    for _ in $(seq 100); do
        if port_in_use "$port"; then return 0; fi
        sleep 0.1
    done
    echo "mailservers: nothing listens on 127.0.0.1:$port" >&2
    return 1
}

if [ "$action" = stop ]; then
    stop_servers
    rm -f "$folder/servers.env"
    exit 0
fi
if [ "$action" != start ]; then
    echo "usage: $0 start|stop STATE_DIR" >&2
    exit 2
fi
if [ "$(id -u)" -ne 0 ]; then
    # The tests that need the servers skip without servers.env.
    echo "mailservers: not started: Postfix's master needs root" >&2
    rm -f "$folder/servers.env"
    exit 0
fi
for tool in postfix dovecot openssl; do
    command -v "$tool" >/dev/null || { echo "mailservers: $tool is missing (run scripts/setup.sh)" >&2; exit 1; }
done

stop_servers
rm -rf "$folder"
mkdir -p "$folder"
folder=$(cd "$folder" && pwd)
state=$(mktemp -d /tmp/letterfall-mail.XXXXXX)
chmod 755 "$state"
echo "$state" > "$folder/runtime"

base=$(pick_ports 5)
smtp_port=$base
submission_port=$((base + 1))
smtps_port=$((base + 2))
pop3_port=$((base + 3))
pop3s_port=$((base + 4))

# --- certificates: a CA of our own and a server certificate for localhost / 127.0.0.1
tls=$state/tls
mkdir -p "$tls"
openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj "/CN=Letterfall Test CA" \
    -keyout "$tls/ca.key" -out "$tls/ca.crt" >/dev/null 2>&1
openssl req -newkey rsa:2048 -nodes -subj "/CN=localhost" \
    -keyout "$tls/server.key" -out "$tls/server.csr" >/dev/null 2>&1
printf 'subjectAltName=DNS:localhost,IP:127.0.0.1\nbasicConstraints=CA:FALSE\nextendedKeyUsage=serverAuth\n' > "$tls/ext.cnf"
openssl x509 -req -in "$tls/server.csr" -CA "$tls/ca.crt" -CAkey "$tls/ca.key" -CAcreateserial \
    -days 2 -extfile "$tls/ext.cnf" -out "$tls/server.crt" >/dev/null 2>&1
cat "$tls/server.crt" "$tls/ca.crt" > "$tls/server-chain.crt"
chmod 644 "$tls"/*.crt
chmod 640 "$tls"/*.key
chgrp postfix "$tls/server.key"
fingerprint=$(openssl x509 -in "$tls/server.crt" -noout -fingerprint -sha256 | sed 's/.*=//; s/://g' | tr 'A-F' 'a-f')

# --- maildir shared by Postfix (writer) and Dovecot (reader)
mail=$state/mail
mkdir -p "$mail/$test_user/Maildir"/{cur,new,tmp}
mkdir -p "$mail/$requests_user/Maildir"/{cur,new,tmp}
chown -R "$mailbox_uid:$mailbox_gid" "$mail"

# --- the OAuth 2.0 authorization server: access tokens live a few seconds, so that a run of a
# few hundred messages outlives several of them.
oauth_lifetime=2
oauth_client_id=letterfall-test
oa=$state/oauth
mkdir -p "$oa"
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
python3 "$here/oauth_server.py" --port-file "$oa/port" --user "$test_user" --lifetime "$oauth_lifetime" \
    --client-id "$oauth_client_id" </dev/null >"$oa/oauth.log" 2>&1 &
echo $! > "$oa/server.pid"
for _ in $(seq 100); do [ -s "$oa/port" ] && break; sleep 0.1; done
[ -s "$oa/port" ] || { echo "mailservers: the OAuth server did not start" >&2; cat "$oa/oauth.log" >&2; stop_servers; exit 1; }
oauth_port=$(cat "$oa/port")

# --- Dovecot
dc=$state/dovecot
mkdir -p "$dc/run" "$dc/state"
postfix_queue=$state/postfix-queue
mkdir -p "$postfix_queue/private"
chown postfix "$postfix_queue/private"
# CRAM-MD5 needs a plaintext-equivalent password in the passwd-file.
printf '%s:{PLAIN}%s:%s:%s::%s\n' "$test_user" "$test_password" "$mailbox_uid" "$mailbox_gid" \
    "$mail/$test_user" > "$dc/users"
printf '%s:{PLAIN}%s:%s:%s::%s\n' "$requests_user" "$requests_password" "$mailbox_uid" "$mailbox_gid" \
    "$mail/$requests_user" >> "$dc/users"
chmod 640 "$dc/users"
chgrp dovecot "$dc/users"
cat > "$dc/dovecot.conf" <<CONF
protocols = pop3
listen = 127.0.0.1
base_dir = $dc/run
state_dir = $dc/state
instance_name = letterfall-test-$base
log_path = $dc/dovecot.log
info_log_path = $dc/dovecot.log
ssl = yes
ssl_cert = <$tls/server-chain.crt
ssl_key = <$tls/server.key
ssl_min_protocol = TLSv1.2
disable_plaintext_auth = no
auth_mechanisms = plain login cram-md5 xoauth2 oauthbearer
auth_failure_delay = 0
auth_verbose = yes
mail_location = maildir:~/Maildir
first_valid_uid = 1
passdb {
  driver = oauth2
  mechanisms = xoauth2 oauthbearer
  args = $dc/oauth2.conf.ext
}
passdb {
  driver = passwd-file
  args = scheme=PLAIN $dc/users
}
userdb {
  driver = passwd-file
  args = $dc/users
}
service pop3-login {
  inet_listener pop3 {
    address = 127.0.0.1
    port = $pop3_port
  }
  inet_listener pop3s {
    address = 127.0.0.1
    port = $pop3s_port
    ssl = yes
  }
}
service auth {
  unix_listener $postfix_queue/private/auth {
    mode = 0660
    user = postfix
    group = postfix
  }
}
# No growing wait after failed logins from 127.0.0.1 (Dovecot's auth penalty): the tests refuse
# passwords and tokens on purpose, one after another.
service anvil {
  unix_listener anvil-auth-penalty {
    mode = 0
  }
}
service stats {
  unix_listener stats-reader {
    mode = 0600
  }
  unix_listener stats-writer {
    mode = 0666
  }
}
protocol pop3 {
  pop3_uidl_format = %f
}
CONF
cat > "$dc/oauth2.conf.ext" <<CONF
introspection_mode = post
introspection_url = http://127.0.0.1:$oauth_port/introspect
force_introspection = yes
username_attribute = username
active_attribute = active
active_value = true
CONF
# The daemons must not hold on to our output: ctest waits for it to close.
dovecot -c "$dc/dovecot.conf" </dev/null >"$state/dovecot-start.log" 2>&1 || {
    cat "$state/dovecot-start.log" >&2
    exit 1
}

# --- Postfix
pf=$state/postfix
mkdir -p "$pf" "$state/postfix-data"
chown postfix "$state/postfix-data"
printf '%s@%s %s/Maildir/\n' "$test_user" "$test_domain" "$test_user" > "$pf/mailboxes"
# The requests mailbox takes mail too: delivery reports to a sender there land in it.
printf '%s@%s %s/Maildir/\n' "$requests_user" "$test_domain" "$requests_user" >> "$pf/mailboxes"
# A domain that refuses every message for good, so that tests get real delivery reports.
printf '%s error:5.7.1 Mail to this domain is refused by policy\n' "$refused_domain" > "$pf/transport"
cat > "$pf/main.cf" <<CONF
compatibility_level = 3.6
config_directory = $pf
queue_directory = $postfix_queue
data_directory = $state/postfix-data
mail_owner = postfix
setgid_group = postdrop
myhostname = mail.$test_domain
mydomain = $test_domain
myorigin = \$mydomain
mydestination =
inet_interfaces = 127.0.0.1
inet_protocols = ipv4
mynetworks = 127.0.0.0/8
maillog_file = $state/postfix.log
maillog_file_prefixes = $state
# No rewriting of what the client sent, so that tests can compare what arrived byte for byte.
local_header_rewrite_clients =
disable_mime_output_conversion = yes
smtpd_banner = \$myhostname ESMTP test server
biff = no
smtputf8_enable = no
message_size_limit = 20480000
# letterfall+anything@ lands in the one mailbox too: tests can give each recipient its own address.
recipient_delimiter = +
virtual_mailbox_domains = $test_domain
virtual_mailbox_base = $mail
virtual_mailbox_maps = texthash:$pf/mailboxes
virtual_uid_maps = static:$mailbox_uid
virtual_gid_maps = static:$mailbox_gid
virtual_minimum_uid = 1
smtpd_sasl_type = dovecot
smtpd_sasl_path = private/auth
smtpd_sasl_auth_enable = yes
smtpd_tls_auth_only = no
smtpd_tls_cert_file = $tls/server-chain.crt
smtpd_tls_key_file = $tls/server.key
smtpd_tls_security_level = may
smtpd_relay_restrictions = permit_mynetworks, permit_sasl_authenticated, reject_unauth_destination
smtpd_recipient_restrictions =
alias_maps =
alias_database =
transport_maps = texthash:$pf/transport
CONF
cat > "$pf/master.cf" <<CONF
127.0.0.1:$smtp_port inet n - n - - smtpd
127.0.0.1:$submission_port inet n - n - - smtpd
  -o smtpd_tls_security_level=encrypt
127.0.0.1:$smtps_port inet n - n - - smtpd
  -o smtpd_tls_wrappermode=yes
pickup    unix  n       -       n       60      1       pickup
cleanup   unix  n       -       n       -       0       cleanup
qmgr      unix  n       -       n       300     1       qmgr
tlsmgr    unix  -       -       n       1000?   1       tlsmgr
rewrite   unix  -       -       n       -       -       trivial-rewrite
bounce    unix  -       -       n       -       0       bounce
defer     unix  -       -       n       -       0       bounce
trace     unix  -       -       n       -       0       bounce
verify    unix  -       -       n       -       1       verify
flush     unix  n       -       n       1000?   0       flush
proxymap  unix  -       -       n       -       -       proxymap
smtp      unix  -       -       n       -       -       smtp
relay     unix  -       -       n       -       -       smtp
showq     unix  n       -       n       -       -       showq
error     unix  -       -       n       -       -       error
retry     unix  -       -       n       -       -       error
discard   unix  -       -       n       -       -       discard
local     unix  -       n       n       -       -       local
virtual   unix  -       n       n       -       -       virtual
lmtp      unix  -       -       n       -       -       lmtp
anvil     unix  -       -       n       -       1       anvil
scache    unix  -       -       n       -       1       scache
postlog   unix-dgram n  -       n       -       1       postlogd
CONF
postfix -c "$pf" start </dev/null >"$state/postfix-start.log" 2>&1 || {
    cat "$state/postfix-start.log" >&2
    stop_servers
    exit 1
}

for port in $smtp_port $submission_port $smtps_port $pop3_port $pop3s_port; do
    wait_for_port "$port" || { stop_servers; exit 1; }
done

cat > "$folder/servers.env" <<ENV
SMTP_PORT=$smtp_port
SUBMISSION_PORT=$submission_port
SMTPS_PORT=$smtps_port
POP3_PORT=$pop3_port
POP3S_PORT=$pop3s_port
USER=$test_user
PASSWORD=$test_password
ADDRESS=$test_user@$test_domain
DOMAIN=$test_domain
CA_CERT=$tls/ca.crt
SERVER_CERT=$tls/server.crt
SERVER_FINGERPRINT=$fingerprint
MAILDIR=$mail/$test_user/Maildir
REQUESTS_USER=$requests_user
REQUESTS_PASSWORD=$requests_password
REQUESTS_MAILDIR=$mail/$requests_user/Maildir
REQUESTS_ADDRESS=$requests_user@$test_domain
REFUSED_DOMAIN=$refused_domain
POSTFIX_CONFIG=$pf
MAILBOX_UID=$mailbox_uid
MAILBOX_GID=$mailbox_gid
POSTFIX_LOG=$state/postfix.log
DOVECOT_LOG=$dc/dovecot.log
OAUTH_URL=http://127.0.0.1:$oauth_port
OAUTH_CLIENT_ID=$oauth_client_id
OAUTH_LIFETIME=$oauth_lifetime
OAUTH_LOG=$oa/oauth.log
ENV
echo "mailservers: started in $state for $folder (SMTP $smtp_port, submission $submission_port, SMTPS $smtps_port, POP3 $pop3_port, POP3S $pop3s_port)"
