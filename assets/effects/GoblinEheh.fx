# The Engineer's cackle.
length 0.85
level -12 at 0.6
punch 3

voice  0     0.17    0  say=nye pitch=340,450,430 size=0.8 flutter=68,0.45 env=arch
voice  0.19  0.115  -1  say=he pitch=440,460,370 size=0.8 flutter=68,0.45 env=arch times=5 every=0.125 step=-0.9 fade=1
