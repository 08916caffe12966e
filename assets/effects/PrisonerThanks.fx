# A freed captive babbles with joy.
length 0.9
level -12 at 0.7
room 20

voice  0     0.32  -1  say=tanki pitch=310,350,290,330 size=0.88
voice  0.34  0.48   0  say=yahuu pitch=320,380,560,520,410 size=0.88 vibrato=8,0.4
