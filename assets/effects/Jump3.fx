# The hero springs off: "yep".
length 0.24
level -15.5 at 0.12
punch 9

voice  0  0.15   0  say=yeb pitch=250,310,385 size=0.9
noise  0  0.22  -7  band=500,1500,2700 q=2.5 env=puff
skin   0  0.07  -7  pitch=135,200
