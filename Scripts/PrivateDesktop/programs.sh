# shellcheck shell=bash
# For scripts that run the release program on a private desktop. That desktop ends whatever is started here.

[[ -n ${PELLMORA_PRIVATE_DESKTOP:-} ]] || { echo "$0 runs only under Scripts/desktop." >&2 && exit 2; }
project=$(realpath "$(dirname "${BASH_SOURCE[0]}")/../..")

start_samples() {
    local number
    for ((number = 0; number < $1; number++)); do
        "$project/build/release/tests/sample-tray" --install "$XDG_DATA_HOME" "$number" </dev/null >/dev/null &
    done
}

# Leaves the process id in $pellmora.
start_pellmora() {
    "$project/build/release/bin/pellmora" &
    pellmora=$!
}

registered_items() {
    gdbus call --session --dest org.kde.StatusNotifierWatcher --object-path /StatusNotifierWatcher \
        --method org.freedesktop.DBus.Properties.Get org.kde.StatusNotifierWatcher RegisteredStatusNotifierItems \
        2>/dev/null | grep -o "'[^']*'" | wc -l
}

await_items() {
    local deadline=$((SECONDS + 60))
    until (($(registered_items) >= $1)); do
        kill -0 "$pellmora" 2>/dev/null || { echo "Pellmora ended before it showed the tray items." >&2 && exit 1; }
        ((SECONDS < deadline)) || { echo "The tray items did not appear." >&2 && exit 1; }
        sleep 0.05
    done
}
