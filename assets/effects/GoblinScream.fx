# The Engineer screeches.
length 0.95
level -11 at 0.28
punch 6
room 25

voice  0     0.85   0  say=yiaaaai pitch=420,690,720,640,560,350 size=0.78 vibrato=13,0.9 flutter=73,0.5 env=arch
voice  0.05  0.75  -9  say=eaa pitch=300,470,440,260 size=0.85 breath=0.6 env=arch
