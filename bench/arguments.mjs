// The benchmarks' command-line options, each given as --name=value.
export function argument(name, fallback) {
    const prefix = `--${name}=`;
    const found = process.argv.find((a) => a.startsWith(prefix));
    return found ? found.slice(prefix.length) : fallback;
}
