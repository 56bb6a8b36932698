#!/bin/sh
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
# Starts or stops a private CUPS scheduler for the print tests: its own
# configuration, spool and socket under DIR, one raw queue "ZVTest" whose
# jobs go nowhere but whose documents stay in the spool (d<job>-001).
#   print_server.sh start DIR [default|nodefault]
#   print_server.sh stop DIR
set -eu

action="$1"
dir="$2"
mode="${3:-default}"

stop_server() {
  if [ -f "$dir/cupsd.pid" ]; then
    pid="$(cat "$dir/cupsd.pid")"
    if kill -0 "$pid" 2>/dev/null; then
      kill "$pid"
      i=0
      while kill -0 "$pid" 2>/dev/null && [ $i -lt 100 ]; do
        sleep 0.1
        i=$((i + 1))
      done
    fi
    rm -f "$dir/cupsd.pid"
  fi
}

case "$action" in
stop)
  stop_server
  rm -rf "$dir"
  exit 0
  ;;
start) ;;
*)
  echo "usage: $0 start|stop DIR [default|nodefault]" >&2
  exit 2
  ;;
esac

command -v cupsd >/dev/null 2>&1 || PATH="$PATH:/usr/sbin"
stop_server
rm -rf "$dir"
mkdir -p "$dir/spool/tmp" "$dir/cache" "$dir/state/certs" "$dir/log" "$dir/ppd"

# cupsd refuses to run its helpers as root; as root they run as lp, whose
# directories these must then be. An ordinary user runs everything as itself.
if [ "$(id -u)" -eq 0 ]; then
  user=lp
  group=lp
  system_group="SystemGroup root"
  chown -R lp:lp "$dir/spool" "$dir/cache" "$dir/log"
  chown root:lp "$dir/state" "$dir/state/certs"
  chmod 0775 "$dir/state"
  chmod 0711 "$dir/state/certs"
  chmod 0755 "$dir"
else
  user="$(id -un)"
  group="$(id -gn)"
  system_group=""
fi
chmod 0755 "$dir/ppd"

cat >"$dir/cups-files.conf" <<CONF
User $user
Group $group
$system_group
ServerRoot $dir
CacheDir $dir/cache
StateDir $dir/state
RequestRoot $dir/spool
TempDir $dir/spool/tmp
ServerBin /usr/lib/cups
DataDir /usr/share/cups
DocumentRoot /usr/share/cups/doc-root
ErrorLog $dir/log/error_log
AccessLog $dir/log/access_log
PageLog $dir/log/page_log
FileDevice Yes
CONF

cat >"$dir/cupsd.conf" <<CONF
Listen $dir/cups.sock
LogLevel warn
Browsing No
WebInterface No
PreserveJobFiles Yes
PreserveJobHistory Yes
MaxJobs 0
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
CONF

cupsd -f -c "$dir/cupsd.conf" -s "$dir/cups-files.conf" >"$dir/log/cupsd.out" 2>&1 &
echo $! >"$dir/cupsd.pid"

CUPS_SERVER="$dir/cups.sock"
export CUPS_SERVER
i=0
until [ -S "$CUPS_SERVER" ] && lpstat -r 2>/dev/null | grep -q "is running"; do
  i=$((i + 1))
  if [ $i -gt 100 ] || ! kill -0 "$(cat "$dir/cupsd.pid")" 2>/dev/null; then
    echo "the private print server did not start:" >&2
    cat "$dir/log/cupsd.out" "$dir/log/error_log" >&2 2>/dev/null || true
    stop_server
    exit 1
  fi
  sleep 0.1
done

lpadmin -p ZVTest -E -v file:/dev/null -m raw 2>/dev/null
if [ "$mode" = default ]; then
  lpadmin -d ZVTest
fi
lpstat -v >&2
