
ifconfig usb0 add 192.168.7.1 netmask 255.255.255.0 up
# usb0 should be verified here, and the step retried while it is not there yet

logger Starting DHCP server...

mkdir -p "$R/var/lib/misc/"
touch "$R/var/lib/misc/udhcpd_usb.leases"

cat > "$R/etc/udhcpd_usb.conf" << HEREDOC
start      192.168.7.10
end        192.168.7.20
opt dns    192.168.7.1
interface  usb0
max_leases 10
option subnet 255.255.255.0
pidfile $R/var/run/udhcpd_usb.pid
lease_file $R/var/lib/misc/udhcpd_usb.leases
HEREDOC

udhcpd -S "$R/etc/udhcpd_usb.conf"

mkdir -p "$R/dev/pts"
(mount | grep ^devpts) || mount devpts "$R/dev/pts" -t devpts
