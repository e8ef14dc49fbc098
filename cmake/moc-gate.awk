# Decides whether cmake/moc-wrapper.sh.in may run moc on a file with its
# declarations in place of the Qt and other outside headers: prints "fast" when
# the outcome is provably stock moc's, else "stock: <file>: <why>".
#
# The fast path drops every header outside the project and knows only what the
# declarations file says of Qt. So it can go wrong only where the
# preprocessor decides: a condition (#if, #ifdef, #ifndef, #elif) that names
# a macro an outside header defines or tests (QT_DEBUG, SQLITE_OK, Q_OS_LINUX,
# QT_CONFIG(...)), or an include it cannot follow. The file and every project
# header it includes, in turn, may therefore hold only conditions whose names
# are all macros the command line defines (-D, given to moc on both paths)
# that no Qt header defines or tests, and an include guard. Anything else,
# or anything not understood, goes to stock moc.
#
# Input (environment): QUORVEL_MOC_INPUT the file moc reads,
# QUORVEL_MOC_DIRS the project's include directories in moc's order (one a
# line), QUORVEL_MOC_DEFINED the command line's definitions (NAME or
# NAME=VALUE, one a line), QUORVEL_MOC_QT_NAMES a file of the names Qt's headers define or
# test (one a line).

function allowed_condition(text, file,    token, rest) {
    # Comments and the directive's own name are not conditions.
    gsub(/\/\*([^*]|\*+[^*\/])*\*+\//, " ", text)
    sub(/\/\/.*/, "", text)
    if (text ~ /\/\*|'|"/) {
        why = "a condition moc's caller cannot read: " text
        return 0
    }
    rest = text
    while (match(rest, /[A-Za-z_][A-Za-z0-9_]*|[0-9][A-Za-z0-9_.]*/)) {
        token = substr(rest, RSTART, RLENGTH)
        rest = substr(rest, RSTART + RLENGTH)
        if (token ~ /^[0-9]/ || token == "defined")
            continue
        if (!(token in defined)) {
            why = "a condition on " token ", which the command line does not define or a Qt header touches"
            return 0
        }
    }
    return 1
}

function resolve(name, quoted, from,    i, dir, path, probe) {
    if (quoted) {
        dir = from
        sub(/\/[^\/]*$/, "", dir)
        path = dir "/" name
        if ((getline probe < path) >= 0) {
            close(path)
            return path
        }
    }
    for (i = 1; i <= ndirs; i++) {
        path = dirs[i] "/" name
        if ((getline probe < path) >= 0) {
            close(path)
            return path
        }
    }
    return ""
}

function scan(file,    line, more, directive, name, quoted, path, first, guard, status) {
    first = 1
    guard = ""
    while ((status = (getline line < file)) > 0) {
        while (line ~ /\\$/ && (getline more < file) > 0)
            line = substr(line, 1, length(line) - 1) more
        if (line !~ /^[ \t]*#/)
            continue
        directive = line
        sub(/^[ \t]*#[ \t]*/, "", directive)
        if (guard != "") {
            # "#ifndef X" first and "#define X" next: an include guard, which
            # both paths see undefined on the first read.
            if (directive !~ ("^define[ \t]+" guard "([ \t]|$)") && !allowed_condition(guard, file)) {
                close(file)
                return 0
            }
            guard = ""
        }
        if (directive ~ /^include[ \t]*["<]/) {
            quoted = directive ~ /^include[ \t]*"/
            name = directive
            sub(/^include[ \t]*["<]/, "", name)
            sub(/[">].*/, "", name)
            path = resolve(name, quoted, file)
            # Not in the project: dropped on the fast path, and only its
            # macros could matter, which the conditions rule out.
            if (path != "" && !(path in seen)) {
                seen[path] = 1
                queue[++queued] = path
            }
        } else if (directive ~ /^(include|include_next|import)([^A-Za-z0-9_]|$)/) {
            why = "an include that is not a plain file name: " line
            close(file)
            return 0
        } else if (directive ~ /^ifndef[ \t]/ && first) {
            guard = directive
            sub(/^ifndef[ \t]+/, "", guard)
            sub(/[ \t].*/, "", guard)
            if (guard !~ /^[A-Za-z_][A-Za-z0-9_]*$/ || guard in qt) {
                if (!allowed_condition(guard, file)) {
                    close(file)
                    return 0
                }
                guard = ""
            }
        } else if (directive ~ /^(if|ifdef|ifndef|elif)([^A-Za-z0-9_]|$)/) {
            sub(/^(if|ifdef|ifndef|elif)/, "", directive)
            if (!allowed_condition(directive, file)) {
                close(file)
                return 0
            }
        }
        first = 0
    }
    close(file)
    if (status < 0) {
        why = "cannot be read"
        return 0
    }
    if (guard != "" && !allowed_condition(guard, file))
        return 0
    return 1
}

BEGIN {
    ndirs = split(ENVIRON["QUORVEL_MOC_DIRS"], dirs, "\n")
    count = split(ENVIRON["QUORVEL_MOC_DEFINED"], names, "\n")
    for (i = 1; i <= count; i++) {
        sub(/=.*/, "", names[i])
        if (names[i] != "")
            defined[names[i]] = 1
    }
    qt_names = ENVIRON["QUORVEL_MOC_QT_NAMES"]
    while ((status = (getline name < qt_names)) > 0) {
        qt[name] = 1
        if (name in defined)
            delete defined[name]
    }
    if (status < 0) {
        print "stock: " qt_names ": cannot be read"
        exit 0
    }
    input = ENVIRON["QUORVEL_MOC_INPUT"]
    queued = 1
    queue[1] = input
    seen[input] = 1
    for (next_file = 1; next_file <= queued; next_file++) {
        why = ""
        if (!scan(queue[next_file])) {
            print "stock: " queue[next_file] ": " why
            exit 0
        }
    }
    print "fast"
}
