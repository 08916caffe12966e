# The Engineer rants.
length 1.35
level -12 at 1
punch 2

voice  0     0.6  0  say=grabatiki pitch=260,370,300,420,340,450 size=0.8 flutter=64,0.4
voice  0.68  0.6  0  say=nogubleka pitch=380,300,400,330,440,250 size=0.8 flutter=64,0.4
