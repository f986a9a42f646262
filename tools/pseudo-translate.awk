# The test language: each English string rewritten letter by letter into
# accented look-alikes, its vowels tripled (so that a reading which drops
# the accents still finds no English word), half again as long or more, between
# brackets: a string the catalogue missed shows plain English in the game.
# printf's directives ("%d", "%02ld", "%s") pass untouched. Run as
# msgfilter's filter.
BEGIN {
    RS = "\001"
    plain = "aceilnorstuyzACEILNORSTUYZ"
    split("áåá ç éëé íïí ĺ ñ óøó ŕ š ţ úüú ý ž ÁÅÁ Ç ÉËÉ ÍÏÍ Ĺ Ñ ÓØÓ Ŕ Š Ţ ÚÜÚ Ý Ž", accented, " ")
}
{
    text = $0
    trailing = ""
    while (length(text) > 0 && substr(text, length(text)) == "\n") {
        trailing = trailing "\n"
        text = substr(text, 1, length(text) - 1)
    }
    if (length(text) == 0) { printf "%s", trailing; next }
    out = ""
    for (i = 1; i <= length(text); i++) {
        c = substr(text, i, 1)
        if (c == "%") {
            spec = c
            while (i < length(text)) {
                i++
                c = substr(text, i, 1)
                spec = spec c
                if (c !~ /[0-9.lh-]/) break
            }
            out = out spec
            continue
        }
        at = index(plain, c)
        out = out (at > 0 ? accented[at] : c)
    }
    pad = ""
    for (i = 0; i < length(text) / 8; i++) pad = pad "~"
    printf "[%s%s]%s", out, pad, trailing
}
