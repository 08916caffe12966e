# An enemy falls: "gah".
length 0.3
level -12 at 0.2
punch 5

voice  0  0.27   0  say=gaah pitch=210,225,140 breath=0.25 env=1,1,0.8,0
noise  0  0.06  -6  low=1800
