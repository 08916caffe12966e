# An enemy falls: "oof".
length 0.34
level -12 at 0.2
punch 5

voice  0  0.3    0  say=ouf pitch=200,150,115 env=1,1,0.8,0.6
skin   0  0.13  -4  pitch=140,70
