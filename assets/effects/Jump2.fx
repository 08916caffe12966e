# The hero springs off: "ha".
length 0.22
level -15.5 at 0.12
punch 9

voice  0  0.15   0  say=ha pitch=270,335,320 size=0.9 env=1,1,1,0.7,0
noise  0  0.19  -7  band=800,3000 q=2 env=puff
skin   0  0.05  -7  pitch=170,240
