CQelTSTrigger
{
    tid = "20";
    CQelTSGroup
    {
        gid = "0";
        CVyrTSContStart
        {
            cid = "0";
            CVyrTSActOPCam
            {
                fname = ;
                taid = "255";
            }
        }
    }
}
