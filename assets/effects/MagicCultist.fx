# A muttered curse and a dark pulse.
length 0.8
level -14 at 0.15
punch 4
room 45

voice  0     0.4   -2  say=somu pitch=105,98,82 size=1.2 breath=0.35
sine   0.1   0.58   0  pitch=330,210,110 fm=1.414,3 vibrato=13,1.2 env=puff
noise  0.05  0.5   -7  band=2400,500 q=5 env=swell
