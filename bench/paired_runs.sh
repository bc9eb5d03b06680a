# Paired timing for the benchmark scripts (sourced, not run): the command
# and its yardstick run in turn, and the ratio is taken pair by pair, so that
# a machine whose speed drifts during the run moves both sides alike.

# Sets elapsed to the wall time of one run of "$@" in microseconds.
time_us() {
    local start=$EPOCHREALTIME end
    "$@" >/dev/null
    end=$EPOCHREALTIME
    elapsed=$((10#${end/./} - 10#${start/./}))
}

# Runs "$1" (a function: the command) and "$2" (the yardstick) in turn, pairs
# times, and prints: the median microseconds of each and the median of the
# pair ratios.
paired_medians() {
    local command=$1 yardstick=$2 k a b
    "$command" && "$yardstick" # warm-up, not counted
    for ((k = 0; k < pairs; k++)); do
        time_us "$command"
        a=$elapsed
        time_us "$yardstick"
        b=$elapsed
        echo "$a $b"
    done | awk '
        function median(values, n,   i, j, t) {
            for (i = 2; i <= n; i++)
                for (j = i; j > 1 && values[j - 1] > values[j]; j--) {
                    t = values[j]; values[j] = values[j - 1]; values[j - 1] = t
                }
            return n % 2 ? values[(n + 1) / 2] : (values[n / 2] + values[n / 2 + 1]) / 2
        }
        { a[NR] = $1; b[NR] = $2; r[NR] = $1 / $2 }
        END { printf "%d %d %.2f\n", median(a, NR), median(b, NR), median(r, NR) }
    '
}
