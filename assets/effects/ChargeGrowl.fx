# A berserker bellows before his charge.
length 1
level -11 at 0.35
punch 7
room 25

voice  0     0.92   0  say=groaaar pitch=75,105,128,120,88 size=1.25 flutter=29,0.7 breath=0.25 env=arch
voice  0.03  0.85  -6  say=roaaa pitch=52,70,84,61 size=1.45 gust=50,0.6 env=arch
