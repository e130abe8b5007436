dialog P { button P { } x = 1 = 2; } # dup
// comment
button { } button button00 { }
