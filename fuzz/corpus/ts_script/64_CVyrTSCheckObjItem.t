CQelTSTrigger
{
    tid = "64";
    CQelTSGroup
    {
        gid = "0";
        CVyrTSContStart
        {
            cid = "0";
            CVyrTSCheckObjItem
            {
                tid = "65535";
            }
        }
    }
}
