local f = io.open('/tmp/vyr_fuzz_x', 'w') f:write('x')
os.remove('/tmp/vyr_fuzz_x') os.exit(1)
