CQelTSTrigger
{
    tid = "3";
    CQelTSGroup
    {
        gid = "0";
        CVyrTSContStart
        {
            cid = "0";
            CVyrTSActConcCheck
            {
                ccnt = "2";
                eobjidx = "-1";
                etsid = "65535";
                rtime = "0";
                taid = "255";
            }
        }
    }
}
