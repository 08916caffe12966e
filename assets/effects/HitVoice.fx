# The hero yelps.
length 0.38
level -11 at 0.4
punch 3

voice  0  0.34    0  say=aau pitch=380,440,330,230 size=0.9 env=1,1,0.9,0.6,0
voice  0  0.2   -12  say=a pitch=190,220,170 breath=0.6 env=fall
