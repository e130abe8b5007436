string.find(string.rep('a', 5000), string.rep('a*', 20) .. 'b')
string.rep('', 1 << 50)
local s = 'x' while true do s = s .. s end
