local t = {}
for i = 1, 10 do t[i] = echo("x" .. i, i * 2) end
return #t
