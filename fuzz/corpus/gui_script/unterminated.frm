panel A { }
panel B { text = "never closed;
