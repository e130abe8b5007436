local co = coroutine.wrap(function(a) coroutine.yield(a + 1) end) return co(1), utf8.char(72, 228, 8364)
