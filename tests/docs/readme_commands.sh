#!/usr/bin/env bash
# The README's commands that need no display, against the program:
# - each transcript, an indented block whose first line is a command after "$ ", is run in bash
#   as the README writes it, with the program first on the PATH and no display or session of any
#   kind, and must print exactly what the README shows below each command;
# - the transcripts run vostrel --help, --version and an unknown page at least;
# - each option the README gives vostrel or tools/run-guide.sh elsewhere is one that
#   vostrel --help-all lists, and each name after --page one that --help lists.
#   readme_commands.sh <folder of vostrel> <README.md>
set -euo pipefail
bin=$(cd "$1" && pwd) readme=$2
fail() { echo "FAIL: $*" >&2; exit 1; }
[ -x "$bin/vostrel" ] || fail "no program at $bin/vostrel"

# The transcripts, each as one string. A blank line belongs to a block when an indented line
# follows it.
transcripts=()
block='' indent='' blanks=0 inside=false
while IFS= read -r line || [ -n "$line" ]; do
    if $inside; then
        if [ -z "${line//[[:space:]]/}" ]; then
            blanks=$((blanks + 1))
            continue
        fi
        if [[ $line == "$indent"* ]]; then
            for ((i = 0; i < blanks; i++)); do block+=$'\n'; done
            blanks=0
            block+=${line#"$indent"}$'\n'
            continue
        fi
        transcripts+=("$block")
        inside=false
    fi
    if [[ $line =~ ^(\ {4,})\$\  ]]; then
        inside=true indent=${BASH_REMATCH[1]} block=${line#"$indent"}$'\n' blanks=0
    fi
done <"$readme"
! $inside || transcripts+=("$block")
((${#transcripts[@]})) || fail "the README shows no transcript (\"\$ vostrel ...\" and what it prints)"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# Nothing of the environment but a sanitizer build's options for its program.
environment=(PATH="$bin:/usr/bin:/bin" HOME="$scratch" LANG=C.UTF-8)
for name in ASAN_OPTIONS LSAN_OPTIONS UBSAN_OPTIONS; do
    [ -z "${!name:-}" ] || environment+=("$name=${!name}")
done
ran=''
for transcript in "${transcripts[@]}"; do
    commands=$(sed -n 's/^\$ //p' <<<"$transcript")
    expected=$(sed '/^\$ /d' <<<"$transcript")
    ran+=$commands$'\n'
    actual=$(cd "$scratch" && env -i "${environment[@]}" bash -c "$commands" 2>&1) || true
    if [ "$actual" != "$expected" ]; then
        echo "The README shows (<) what the program does not print (>) for:" >&2
        echo "$commands" >&2
        diff <(echo "$expected") <(echo "$actual") >&2 || true
        fail "a transcript of the README differs from the program"
    fi
done
for wanted in 'vostrel --help' 'vostrel --version' 'vostrel --page'; do
    grep -q "^$wanted\\b" <<<"$ran" || fail "no transcript of the README runs '$wanted'"
done

# The options the program takes, and the page names.
options=$("$bin/vostrel" --help-all | sed -n 's/^  \(-[^ ]*\(, -[^ ]*\)*\).*/\1/p' | tr ',' '\n' | tr -d ' ')
pages=$("$bin/vostrel" --help | tr -s ' \n' ' ' | sed -n 's/.*this page in front: \([a-z, ]*\)\..*/\1/p' | tr -d ',')
[ -n "$options" ] && [ -n "$pages" ] || fail "no options or page names in the program's help"

# The other commands: indented lines and inline code that start the program or tools/run-guide.sh,
# up to a comment, and those a comment offers instead ("# or: tools/run-guide.sh --page weapons").
mentions=$({
    sed -n 's/^ \{4,\}\(\(vostrel\|tools\/run-guide\.sh\)\( .*\)\?\)$/\1/p' "$readme"
    grep -o '`\(vostrel\|tools/run-guide\.sh\) [^`]*`' "$readme" | tr -d '`' || true
} | sed 's/ \{2,\}# or: /\n/; s/ \{2,\}#.*//')
[ -n "$mentions" ] || fail "the README shows no command that starts the guide"
checked=0
while read -r -a words; do
    for ((i = 1; i < ${#words[@]}; i++)); do
        word=${words[i]%%=*}
        [[ $word == -* ]] || continue
        [[ $word == --* || ${#word} -eq 2 ]] || word=-$word # Qt's -platform is --platform
        grep -qxF -- "$word" <<<"$options" || fail "the README gives '${words[*]}', but the program has no option $word"
        if [ "$word" = --page ]; then
            name=${words[i]#--page=}
            [ "$name" != "${words[i]}" ] || name=${words[i + 1]:-}
            grep -qw -- "${name,,}" <<<"$pages" || fail "the README gives '${words[*]}', but there is no page '$name'"
        fi
        checked=$((checked + 1))
    done
done <<<"$mentions"
echo "README commands OK: ${#transcripts[@]} transcripts, $checked options in $(wc -l <<<"$mentions") other commands"
