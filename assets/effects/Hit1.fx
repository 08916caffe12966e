# An enemy falls: "ugh".
length 0.34
level -12 at 0.2
punch 5

voice  0.01  0.28   0  say=oag pitch=165,150,100 size=1.05 env=1,1,0.7,0 flutter=48,0.35
skin   0     0.1   -5  pitch=170,85
