# shellcheck shell=bash
# Real servers on loopback, all serving /scratch/www: nginx on ports 80 and 443, an FTP server on port 21.
# Port 444 has a certificate that nobody trusts, and ports 8080 and 2121 misbehave as faultserver.py says.
. "$BRINVALE_PROJECT/tests/support/common.sh"

# trustnames HOST...: leads these names to loopback, under a certificate that the sandbox trusts.
trustnames() {
    local name
    for name in trusted untrusted; do
        openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -subj "/CN=$name" -days 2 \
            -addext "subjectAltName=$(printf 'DNS:%s,' "$@")IP:127.0.0.1" -keyout $name.key -out $name.crt 2>/dev/null
    done
    cat trusted.crt >>/etc/ssl/certs/ca-certificates.crt
    echo "127.0.0.1 localhost $*" >/etc/hosts
    mkdir -p www
}

# server KEY: the host of that line of the program's server table.
server() {
    sed -n "s|^$1 = https://||p" "$BRINVALE_PROJECT/resources/servers.txt"
}

listens() {
    (: <"/dev/tcp/127.0.0.1/$1") 2>/dev/null
}

startnginx() {
    cat >nginx.conf <<CONF
user root;
pid /tmp/nginx.pid;
events {}
http {
    access_log /scratch/access.log;
    $(printf '%s_temp_path /tmp/nginx; ' client_body proxy fastcgi uwsgi scgi)
    root /scratch/www;
    autoindex on;
    sendfile on;
    $(printf 'server { listen 127.0.0.1:%s ssl; ssl_certificate %s.crt; ssl_certificate_key %s.key; }\n' \
        443 trusted trusted 444 untrusted untrusted)
    server { listen 127.0.0.1:80; }
}
CONF
    "$BRINVALE_KIT/usr/sbin/nginx" -e /scratch/nginx.log -c /scratch/nginx.conf
}

startservers() {
    trustnames files.test "$@"
    startnginx
    python3 -m pyftpdlib --interface 127.0.0.1 --port 21 --directory www 2>ftp.log &
    python3 "$BRINVALE_PROJECT/tests/support/faultserver.py" &
    waituntil 30 listens 21
    waituntil 30 listens 8080
    waituntil 30 listens 2121
}
