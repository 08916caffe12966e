# An enemy falls: "hurk".
length 0.32
level -12 at 0.2
punch 6

voice  0  0.28   0  say=herk pitch=120,135,175 size=1.12 flutter=55,0.5
noise  0  0.08  -6  band=700
