# Helpers for driving the built zolt in tmux, sourced by the test scripts:
#   work=...; runs=0; failures=0; . tmux-lib.sh
# Each run gets its own tmux server whose socket lives in $work.

t() { tmux -S "$work/tmux-$runs" "$@"; }
pass() { echo "ok   - $1"; }
fail() { echo "FAIL - $1"; failures=$((failures + 1)); }
check() { if eval "$2"; then pass "$1"; else fail "$1"; fi; }

# wait_for CONDITION [SECONDS]: polls until the shell condition holds.
wait_for() {
    local tries=$(( ${2:-8} * 10 ))
    while [ $tries -gt 0 ]; do
        eval "$1" && return 0
        sleep 0.1
        tries=$((tries - 1))
    done
    return 1
}

# start_zolt DIR ZOLT [NAME=VALUE...]: zolt in DIR in a fresh 80x25 pane, with
# the variables given; its exit status goes to DIR/status, and the pane
# stays afterwards.
start_zolt() {
    local dir=$1 zolt=$2
    shift 2
    t kill-server 2>/dev/null
    runs=$((runs + 1))
    rm -f "$dir/status"
    local assignments="" pair
    for pair in "$@"; do assignments+=" $(printf '%q' "$pair")"; done
    t -f /dev/null new-session -d -x 80 -y 25 -s zolt \
        "cd $(printf '%q' "$dir") && env TERM=xterm-256color LANG=C.UTF-8 LC_ALL=$assignments $(printf '%q' "$zolt"); echo \$? > status; exec sleep 600"
    t set-option -t zolt window-size manual 2>/dev/null
}

screen() { t capture-pane -p -t zolt; }
row() { screen | sed -n "${1}p"; }
pane() { t display-message -p -t zolt "$1"; }
# shown: what the pane shows, cell by cell: each blank as its background,
# every other character with its background and foreground. Two writers may
# colour a blank's foreground differently; no one sees it.
shown() {
    t capture-pane -p -e -t zolt | perl -CSD -ne '
        BEGIN { ($fg, $bg) = ("d", "d") }
        chomp;
        my $cells = "";
        while (length) {
            if (s/^\e\[([0-9;]*)m//) {
                my @codes = split /;/, ($1 eq "" ? "0" : $1);
                while (@codes) {
                    my $c = shift @codes;
                    if ($c == 0) { ($fg, $bg) = ("d", "d") }
                    elsif ($c == 38 || $c == 48) {
                        my $kind = shift @codes;
                        my $v = $kind == 5 ? shift @codes : join(",", splice(@codes, 0, 3));
                        if ($c == 38) { $fg = "x$v" } else { $bg = "x$v" }
                    }
                    elsif (($c >= 30 && $c <= 37) || ($c >= 90 && $c <= 97)) { $fg = $c }
                    elsif ($c == 39) { $fg = "d" }
                    elsif (($c >= 40 && $c <= 47) || ($c >= 100 && $c <= 107)) { $bg = $c }
                    elsif ($c == 49) { $bg = "d" }
                }
                next;
            }
            s/^(.)//s;
            $cells .= $1 eq " " ? "{$bg}" : "{$bg/$fg}$1";
        }
        print "$cells\n";'
}
main_screen_shown() { screen | grep -q 'Page 1 of 2'; }
# The terminal as zolt keeps it: alternate screen, mouse reports, no cursor.
zolt_owns_terminal() { [ "$(pane "#{alternate_on}#{mouse_button_flag}#{mouse_sgr_flag}#{cursor_flag}")" = 1110 ]; }
# As a started program gets it: normal screen, no mouse reports, cursor shown.
program_owns_terminal() { [ "$(pane "#{alternate_on}#{mouse_button_flag}#{mouse_sgr_flag}#{cursor_flag}")" = 0001 ]; }

click() {  # click COLUMN ROW: press, then release, as two reports
    t send-keys -t zolt -l $'\e[<0;'"$1;$2M"
    sleep 0.05
    t send-keys -t zolt -l $'\e[<0;'"$1;$2m"
}

# The 49 labels of ZOLT.CFG after its 6-line banner, in file order.
cfg_labels=(
    "Networking Device  = " "Number of players  = " "Episode            = "
    "Mission            = " "Doom 2 / Hexen Map = " "Hexen class        = "
    "Skill              = " "Game type          = " "COM port           = "
    "Modem connect      = " "Call Waiting Seq.  = " "Call number        = "
    "Dial Method        = " "IPX port number    = " "No monsters        = "
    "Respawn            = " "Load a savegame    = " "Savegame number    = "
    "Turbo              = " "Turbo Value        = " "Timer              = "
    "Timer value        = " "Fast               = " "PWADs enabled      = "
    "PWAD  1            = " "PWAD  2            = " "PWAD  3            = "
    "PWAD  4            = " "PWAD  5            = " "PWAD  6            = "
    "PWAD  7            = " "PWAD  8            = " "PWAD  9            = "
    "PWAD 10            = " "Parameters enabled = " "Parameter 1        = "
    "Parameter 2        = " "Parameter 3        = " "Parameter 4        = "
    "Parameter 5        = " "Music setting      = " "SFX setting        = "
    "Mouse setting      = " "Joystick setting   = " "Record Demo        = "
    "Play Demo          = " "Maximal Demosize   = " "VFX-1 settings     = "
    "Misc Options Page  = "
)

# write_cfg FILE [LINE=VALUE...]: a ZOLT.CFG with the numbered data lines
# (1-49) filled in and every other value empty. A check flag is written as
# "+" and turned into the check mark (FBh).
write_cfg() {
    local file=$1 i
    shift
    local values=()
    for pair in "$@"; do values[${pair%%=*}]=${pair#*=}; done
    : > "$file"
    for i in 1 2 3 4 5 6; do printf 'banner\r\n' >> "$file"; done
    for i in $(seq 1 49); do
        printf '%s%s\r\n' "${cfg_labels[$((i - 1))]}" "${values[$i]:-}" | sed 's/= +/= \xFB/' >> "$file"
    done
}
