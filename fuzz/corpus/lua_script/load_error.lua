local ok, e = pcall(load, "return 1 +")
print = nil
return string.format("%d %s", 3, tostring(ok))
