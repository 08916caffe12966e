# An enemy falls: "umph", deep in the chest.
length 0.38
level -12 at 0.2
punch 6

voice  0  0.34   0  say=haomf pitch=125,115,78 size=1.2 breath=0.15
skin   0  0.16  -4  pitch=120,60
